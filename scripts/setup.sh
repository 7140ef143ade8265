# Shared set-up of scripts/run and scripts/test: make sure the Debian packages
# the build needs are present, installing them when we are root (or have sudo).
quorvel_packages="cmake g++ make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libcairo2-dev fonts-dejavu-core poppler-utils tmux valgrind"

quorvel_missing_packages() {
  local missing=""
  for p in $quorvel_packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  echo "$missing"
}

quorvel_install_packages() {
  local missing
  missing=$(quorvel_missing_packages)
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      sudo="sudo"
    else
      echo "Missing Debian packages:$missing" >&2
      echo "Install them with: apt-get install$missing" >&2
      exit 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q </dev/null
  # shellcheck disable=SC2086
  $sudo apt-get install -y -q $missing </dev/null
}
