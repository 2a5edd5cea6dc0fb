#!/usr/bin/env bash
# Packs the release from the built trees (scripts/build.sh or make release
# builds them): build/release/Dirvane-VERSION-windows.zip, its SHA-256 file,
# and beside them Dirvane-VERSION-debug/, the debug information of the
# stripped modules and tool, each named by its binary's debug link.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source build/win64/release-facts.env
source scripts/wine-env.sh
export SOURCE_DATE_EPOCH="$DIRVANE_SOURCE_DATE_EPOCH"

release="$PWD/build/release"
stage="$release/stage"
debug="$release/Dirvane-$DIRVANE_VERSION-debug"
zip="$release/Dirvane-$DIRVANE_VERSION-windows.zip"
rm -rf "$release"
mkdir -p "$stage/x64" "$stage/x86" "$stage/docs" "$debug/x64" "$debug/x86"

# strip_with_debug_link TRIPLE BINARY SHIPPED DEBUG: SHIPPED is BINARY without
# its symbols and debug information, which go to DEBUG; SHIPPED's debug link
# names DEBUG and holds its checksum.
strip_with_debug_link() {
  local objcopy="$1-objcopy"
  "$objcopy" --only-keep-debug "$2" "$4"
  "$objcopy" --strip-all --add-gnu-debuglink="$4" "$2" "$3"
}
strip_with_debug_link x86_64-w64-mingw32 build/win64/Dirvane.p "$stage/x64/Dirvane.p" "$debug/x64/Dirvane.p.debug"
strip_with_debug_link i686-w64-mingw32 build/win32/Dirvane.p "$stage/x86/Dirvane.p" "$debug/x86/Dirvane.p.debug"
strip_with_debug_link x86_64-w64-mingw32 build/win64/dirvane.exe "$stage/dirvane.exe" "$debug/dirvane.exe.debug"

# The example template, as the module's Save Example writes it.
scratch="$release/example"
mkdir -p "$scratch/settings"
printf '%s\n' 'click "Modify Dirs"' 'click "Create"' \
  "type \"Save Example\" Z:${scratch//\//\\}\\DirvaneExample.txt" 'click "Save Example"' close close \
  >"$scratch/save-example.txt"
wine_start_server
"$WINE" build/win64/layoutsim.exe --era 2025 --settings-dir "Z:${scratch//\//\\}\\settings" \
  build/win64/Dirvane.p KX-V_Dirvane --script "Z:${scratch//\//\\}\\save-example.txt" >/dev/null
cp "$scratch/DirvaneExample.txt" "$stage/DirvaneExample.txt"
rm -rf "$scratch"

# The user guide as one page that opens by double-click, its pictures inside.
pandoc --from gfm --to html5 --standalone --self-contained --resource-path=docs \
  --metadata pagetitle="Dirvane $DIRVANE_VERSION user guide" docs/user-guide.md -o "$stage/docs/user-guide.html"
cp README.md LICENSE "$stage/"
sed "s/@VERSION@/$DIRVANE_VERSION/" packaging/INSTALL.txt | sed 's/$/\r/' >"$stage/INSTALL.txt"

python3 scripts/zip_release.py "$stage" "$zip" "$DIRVANE_SOURCE_DATE_EPOCH"
rm -rf "$stage"
(cd "$release" && sha256sum "$(basename "$zip")" >"$(basename "$zip").sha256")
echo "release: $zip"
cat "$zip.sha256"
