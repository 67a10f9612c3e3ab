#!/usr/bin/env bash
# Builds the locales that the locale tests read into the folder given (used as their LOCPATH),
# afresh. Each locale but ps_AF defines only its numbers' decimal point, as a localedef symbol.
#   build_test_locales.sh FOLDER
set -euo pipefail
folder=${1:?usage: build_test_locales.sh FOLDER}
rm -rf "$folder"
mkdir -p "$folder"

# Compiles NAME whose decimal point is SYMBOL in the character set CHARSET. localedef exits with 1
# for warnings about the categories such a locale leaves out (-c writes it all the same), so only
# the written locale counts.
numeric_only() {
  local name=$1 symbol=$2 charset=$3
  printf 'LC_NUMERIC\ndecimal_point "%s"\nthousands_sep ""\ngrouping -1\nEND LC_NUMERIC\n' \
    "$symbol" >"$folder/$name.src"
  localedef -c -f "$charset" -i "$folder/$name.src" "$folder/$name" >/dev/null 2>&1 || true
}

# localedef spends its time reading the character map, so the locales are built side by side.
numeric_only comma.UTF-8 , UTF-8 &
# U+066B ARABIC DECIMAL SEPARATOR: one character, two bytes in UTF-8.
numeric_only arabic.UTF-8 '<U066B>' UTF-8 &
numeric_only two.UTF-8 '<U066B><U066B>' UTF-8 &
# U+00B7 MIDDLE DOT: the single byte B7 in Latin-1, not UTF-8.
numeric_only middot.ISO-8859-1 '<U00B7>' ISO-8859-1 &
# Pashto (Afghanistan), from the system's own definitions (package "locales"), writes its decimal
# point as U+066B.
{ localedef -f UTF-8 -i ps_AF "$folder/ps_AF.UTF-8" >/dev/null 2>&1 || true; } &
wait

missing=0
for name in comma.UTF-8 arabic.UTF-8 two.UTF-8 middot.ISO-8859-1 ps_AF.UTF-8; do
  if [ ! -e "$folder/$name/LC_NUMERIC" ]; then
    echo "localedef could not build the test locale $name (is the package 'locales' installed?)" >&2
    missing=1
  fi
done
exit "$missing"
