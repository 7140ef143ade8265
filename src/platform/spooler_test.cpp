#include "platform/spooler.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/signals.h"
#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// A real program that plays the spooler: /bin/sh running a script.
std::vector<std::string> shell(const std::string& script) { return {"/bin/sh", "-c", script}; }

std::string text_of_file(const fs::path& p) {
    const Bytes b = get_file(p);
    return std::string(b.begin(), b.end());
}

TEST(Spooler, TheJobReachesTheSpoolerWholeAndItsOutputIsDiscarded) {
    ScratchDir scratch;
    std::string job;
    for (int i = 0; i < 20000; ++i) job += static_cast<char>(i % 256);  // 8-bit bytes, past a pipe buffer
    // The program's own standard output (the terminal) must stay clean.
    std::fflush(stdout);
    const int saved_stdout = ::dup(STDOUT_FILENO);
    const int capture = ::open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(capture, STDOUT_FILENO);
    const SpoolResult result = spool_job(shell("echo request id is lp-1; cat > job.bin"), job);
    ::dup2(saved_stdout, STDOUT_FILENO);
    ::close(saved_stdout);
    ::close(capture);
    EXPECT_EQ(result, SpoolResult::done);
    EXPECT_EQ(text_of_file(scratch.path() / "job.bin"), job);
    EXPECT_EQ(text_of_file(scratch.path() / "stdout.txt"), "");
}

TEST(Spooler, MissingRefusingAndStoppedSpoolers) {
    ScratchDir scratch;
    EXPECT_EQ(spool_job({}, "x"), SpoolResult::not_started);
    EXPECT_EQ(spool_job({"quorvel-no-such-spooler"}, "x"), SpoolResult::not_started);
    put_file(scratch.path() / "not-executable", Bytes{'#', '!'});
    EXPECT_EQ(spool_job({(scratch.path() / "not-executable").string()}, "x"), SpoolResult::not_started);
    EXPECT_EQ(spool_job(shell("cat > /dev/null; exit 1"), "x"), SpoolResult::refused);
    EXPECT_EQ(spool_job(shell("kill -9 $$"), "x"), SpoolResult::refused);
    // A spooler that leaves without reading a job larger than the pipe holds:
    // the write breaks, and the program is not killed by SIGPIPE.
    const std::string large(1 << 20, 'x');
    EXPECT_EQ(spool_job(shell("exec 0<&-; exit 0"), large), SpoolResult::broken_pipe);
    EXPECT_EQ(spool_job(shell("exec 0<&-; exit 2"), large), SpoolResult::refused)
        << "a failure status says the job was refused";
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "no SIGPIPE left pending";
}

TEST(Spooler, ProgramsAreFoundOnThePath) {
    ScratchDir scratch;
    const fs::path fake = scratch.path() / "fake-lp";
    put_file(fake, Bytes{'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n'});
    const char* old = std::getenv("PATH");
    const std::string saved = old != nullptr ? old : "";
    setenv("PATH", ("/nonexistent:" + scratch.path().string()).c_str(), 1);
    EXPECT_FALSE(program_available("fake-lp")) << "not executable yet";
    fs::permissions(fake, fs::perms::owner_all);
    EXPECT_TRUE(program_available("fake-lp"));
    EXPECT_FALSE(program_available("sh")) << "not on this PATH";
    EXPECT_TRUE(program_available("/bin/sh"));
    EXPECT_FALSE(program_available(scratch.path().string())) << "a directory is no program";
    EXPECT_FALSE(program_available(""));
    setenv("PATH", saved.c_str(), 1);
}

// A request to end the program (SIGTERM, SIGHUP) while a spooler hangs ends
// it, as it does everywhere else, instead of waiting for the spooler.  The
// spooler here asks for the end, then waits on a pipe that only the ending
// program holds open.
TEST(Spooler, ATerminationSignalEndsTheWaitForAHungSpooler) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int hold[2];
        if (::pipe(hold) != 0) ::_exit(90);
        signals_install(nullptr);
        const std::string script = "exec " + std::to_string(hold[1]) + ">&-; sleep 0.1; kill -TERM $PPID; read x <&" +
                                   std::to_string(hold[0]);
        spool_job(shell(script), "x");
        ::_exit(91);
    }
    int status = 0;
    for (int i = 0; i < 1000 && ::waitpid(child, &status, WNOHANG) == 0; ++i) ::usleep(10000);
    if (::waitpid(child, &status, WNOHANG) == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the program kept waiting for the spooler";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
}

}  // namespace
