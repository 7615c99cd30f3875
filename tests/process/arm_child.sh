# The exec family and system starting another ARM client: that needs the kernel to hand ARM
# programs to the emulator, which tools/arm-binfmt.sh arranges where the machine allows it.
bin=$1
top=$(cd "$(dirname "$0")/../.." && pwd)
if ! why=$(sh "$top/tools/arm-binfmt.sh"); then
	echo "SKIP no ARM client can start another here: $why"
	exit 0
fi
$EMBER_RUN "$bin" "$bin"
