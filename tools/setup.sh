#!/bin/sh
# setup.sh: installs from Debian's packages whatever the build and the tests need and this
# machine lacks; on a machine that has everything it installs nothing.
set -e
need=
have() { command -v "$1" >/dev/null 2>&1; }
have make || need="$need make"
have arm-linux-gnueabihf-g++ || need="$need g++-arm-linux-gnueabihf"
have qemu-arm || need="$need qemu-user"
have awk || need="$need gawk"
have sha256sum || need="$need coreutils"
[ -z "$need" ] && exit 0

echo "setup: installing$need"
if [ "$(id -u)" = 0 ]; then sudo=; else sudo=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends $need >/dev/null
