#!/usr/bin/env bash
# Compiles a file twice through the build's compiler launcher, in a cache of its own, with its header changed just after the
# compiler of the first round read it, as an edit or a checkout during a build changes it. The second round must compile the
# header as it now is, not take the first round's object. Arguments: the launcher, then the compiler.
set -euo pipefail
compiler=${*: -1}
launcher=("${@:1:$#-1}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export CCACHE_DIR="$scratch/cache"

# Stands for the compiler, under its name, so that the cache treats it as that compiler.
mkdir bin
stand_in="bin/$(basename "$compiler")"
cat > "$stand_in" <<SCRIPT
#!/bin/sh
"$compiler" "\$@" || exit
[ -e changed ] || { echo 'struct Record { char bytes[40]; };' > record.h; touch changed; }
SCRIPT
chmod +x "$stand_in"

echo 'struct Record { char bytes[4]; };' > record.h
printf '#include <cstdio>\n#include "record.h"\nint main() { std::printf("%%zu", sizeof(Record)); }\n' > main.cpp
for _ in 1 2; do
  "${launcher[@]}" "$stand_in" -MD -MF main.d -c main.cpp -o main.o
done
"$compiler" main.o -o main
built=$(./main)
if [[ $built != 40 ]]; then
  echo "The second round linked an object of the header as it was: its record has $built bytes, the header's 40."
  exit 1
fi
echo "The second round compiled the header as it is."
