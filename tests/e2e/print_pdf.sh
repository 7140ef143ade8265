#!/usr/bin/env bash
# The natural gas orifice of natural_gas_bore.sh sized through the menus and
# printed as a PDF: File, pRint menu, print Calculation sheet, PDF file, name CALC
# gives CALC.pdf in the data directory, one Letter page that holds the bore
# line; printing it again asks "(O)verwrite, (C)ancel?".  The tag is saved as
# GAS.cal, and the commands for scripts then write its sheet as PDF: two
# runs (two processes) give the same bytes, and without the font fontconfig
# can find the command says what PDF output needs and writes nothing.
#
# Arguments: the quorvel binary, the source directory.
set -u
. "$2/tests/e2e/lib.sh"
e2e_init "$@"
for tool in pdfinfo pdftotext; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is missing (poppler-utils, scripts/setup.sh)"
done

e2e_start "$E2E_TMP"
wait_for "Flow Meter Sizing"
send Space
wait_for " CALCULATE "
size_natural_gas_orifice
expect 18 "Bore       3.8608 in."

print_calc_pdf() {
    send f
    wait_for "pRint menu"
    send r
    wait_for "PRINT MENU"
    send c
    wait_for "│ PDF file │"
    send d
    wait_for "ENTER FILE NAME ="
    send_text CALC
    send Enter
    wait_gone "ENTER FILE NAME ="
}
print_calc_pdf
wait_for "pRint menu"
pdf="$E2E_TMP/CALC.pdf"
end=$((SECONDS + E2E_TIMEOUT))
until [ -s "$pdf" ]; do
    [ $SECONDS -lt $end ] || e2e_fail "no PDF file $pdf"
    sleep 0.1
done
pdfinfo "$pdf" | grep -q "^Pages: *1$" || e2e_fail "not one page: $(pdfinfo "$pdf")"
pdfinfo "$pdf" | grep -q "^Page size: *612 x 792 pts (letter)" || e2e_fail "not Letter: $(pdfinfo "$pdf")"
pdfinfo "$pdf" | grep -q "^Title: *Calculation sheet$" || e2e_fail "title: $(pdfinfo "$pdf" | grep Title)"
pdftotext -layout "$pdf" - | grep -q "Bore, d: *3.8608 in." || e2e_fail "no bore line in the PDF"
[ ! -e "$E2E_TMP/CALC.ptr" ] || e2e_fail "a print file beside the PDF"

# Again: the caution prompt has no Append for a PDF; Cancel keeps the file.
send Escape
wait_gone "pRint menu"
before=$(md5sum <"$pdf")
print_calc_pdf
wait_for "(O)verwrite, (C)ancel?"
send c
wait_gone "(O)verwrite, (C)ancel?"
[ "$(md5sum <"$pdf")" = "$before" ] || e2e_fail "Cancel changed the PDF"
wait_for "pRint menu"

# Save the tag as GAS.cal for the commands for scripts.
send c
wait_for "CALCULATION MENU"
send s
wait_for "ENTER FILE NAME ="
send_text GAS
send Enter
wait_gone "ENTER FILE NAME ="
wait_for " SAVED "
wait_for "eXit to dos"
send x
wait_for "EXIT TO DOS?"
send y
wait_for_exit
[ "$E2E_STATUS" = "0" ] || e2e_fail "exit status $E2E_STATUS"

cd "$E2E_TMP" || e2e_fail "no $E2E_TMP"
"$E2E_BIN" print calc GAS.cal --pdf -o one.pdf 2>err.txt || e2e_fail "print --pdf failed: $(cat err.txt)"
"$E2E_BIN" print calc GAS.cal --pdf -o two.pdf 2>err.txt || e2e_fail "print --pdf failed: $(cat err.txt)"
cmp -s one.pdf two.pdf || e2e_fail "two runs gave different documents"
cmp -s one.pdf CALC.pdf || e2e_fail "the command and the menu gave different documents"

# No font that fontconfig knows: a message, status 1 and no file.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >no-fonts.conf
status=0
FONTCONFIG_FILE="$E2E_TMP/no-fonts.conf" "$E2E_BIN" print calc GAS.cal --pdf -o none.pdf 2>err.txt || status=$?
[ "$status" = 1 ] || e2e_fail "without fonts: exit status $status"
grep -qF "ERROR #47: PDF output needs a monospaced font with box-drawing characters (Debian package fonts-dejavu-core)!" err.txt ||
    e2e_fail "without fonts: $(cat err.txt)"
[ ! -e none.pdf ] || e2e_fail "a PDF was written without a font"
echo "PASS"
