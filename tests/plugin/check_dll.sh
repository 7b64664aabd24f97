#!/usr/bin/env bash
# Cross-compiles Kestrune.dll for 32-bit Windows and checks what EASE will see of it: the 55
# export names undecorated, only system DLLs imported, and the argument bytes of each function.
# Exits 77 (skipped) when the mingw-w64 cross compiler is not installed.
set -euo pipefail
src=$1   # the plugin folder
out=$2   # a build folder of its own

for tool in i686-w64-mingw32-g++ i686-w64-mingw32-objdump i686-w64-mingw32-nm; do
  command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
done

cmake -S "$src" -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out" -j3 >/dev/null

dll="$out/Kestrune.dll"
obj="$out/CMakeFiles/Kestrune.dir/exports.cpp.obj"

# Argument bytes of every export: each argument is 32 bits.
expected="DLLVersion 0
DLLGetCaps 4
DLLClass 0
DLLGetComponents 0
DLLGetName 4
DLLGetManufacturer 4
DLLGetSymmetry 4
DLLGetValidBands 4
DLLGetDirectivity 4
DLLGetSensitivity 4
DLLGetMaxPower 4
DLLGetImpedance 4
DLLGetFlag 8
DLLSetFlag 8
CI_GetFreeID 0
CI_MakeCurrent 4
CI_Release 0
CI_SetLspkPosition3fv 4
CI_SetLspkAngles3fv 4
CI_SetSeatPosition3fv 4
CI_SetSeatAngles3fv 4
CI_GetDistance 0
CI_GetCompDistance 4
CI_GetCompPosition3fv 8
CI_GetCompAngles3fv 8
CI_GetCompSPL1m 12
CI_GetCompDirectivity 12
CI_GetPulse 12
CI_GetPulses 8
CI_GetCompFR 16
CS_GetSymmetry 8
CS_GetVertexNumber 4
CS_GetVertexArray 4
CS_GetEdgeNumber 4
CS_GetEdgeArray 4
IP_GetNumber 0
IP_GetID 4
IP_GetType 4
IP_GetLabel 8
IP_GetDefault 8
IP_GetMinimum 8
IP_GetMaximum 8
IP_SetValue 8
IP_GetFilterDef 8
IP_GetFilterMin 8
IP_GetFilterMax 8
IP_SetFilter 8
RP_GetNumber 0
RP_GetID 4
RP_GetType 4
RP_GetLabel 8
RP_GetDefault 8
RP_GetMinimum 8
RP_GetMaximum 8
RP_SetValue 8"

fail=0
dump=$(i686-w64-mingw32-objdump -p "$dll")

# The export names: exactly the 55, nothing more, nothing decorated.
exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$dump" | sed -n 's/^\s*\[ *[0-9]*\] //p' | sort)
want=$(cut -d' ' -f1 <<<"$expected" | sort)
if [[ "$exports" != "$want" ]]; then
  echo "export names differ:"; diff <(echo "$want") <(echo "$exports") || true; fail=1
fi
if grep -q '[@_]$\|@' <<<"$exports"; then echo "decorated export names"; fail=1; fi
[[ $(wc -l <<<"$exports") -eq 55 ]] || { echo "not 55 exports"; fail=1; }

# Imports: system DLLs only, no C++ runtime, no libgcc, no winpthread.
while read -r name; do
  case "${name,,}" in
    kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | api-ms-win-*) ;;
    *) echo "imports $name"; fail=1 ;;
  esac
done < <(sed -n 's/^\s*DLL Name: //p' <<<"$dump")

# The decorated symbols of the object file carry each function's argument bytes.
symbols=$(i686-w64-mingw32-nm "$obj")
while read -r name bytes; do
  grep -q " T _${name}@${bytes}\$" <<<"$symbols" || { echo "no _${name}@${bytes} in the object file"; fail=1; }
done <<<"$expected"

[[ $fail -eq 0 ]] && echo "Kestrune.dll: 55 undecorated exports, system imports only, argument sizes as declared"
exit $fail
