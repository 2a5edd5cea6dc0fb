#!/usr/bin/env bash
# make demo: builds, makes a fresh demo Layout in the Wine prefix (a settings
# directory and a few content directories under C:\DirvaneDemo) and runs
# layoutsim.exe on Dirvane.p with the manager server.  From a terminal it is
# interactive; otherwise it plays scripts/demo/tour.txt, which writes the
# pictures of the panels it shows into build/demo/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/build.sh
source scripts/wine-env.sh
wine_start_server

demo_root="$WINEPREFIX/drive_c/DirvaneDemo"
rm -rf "$demo_root" build/demo
mkdir -p "$demo_root/Settings" build/demo
for project in "Car Commercial" "Space Station" "Logo Animation"; do
  for part in Scenes Objects Images; do
    mkdir -p "$demo_root/Content/$project/$part"
  done
done

host=(build/win64/layoutsim.exe
  --settings-dir 'C:\DirvaneDemo\Settings'
  --content-dir 'C:\DirvaneDemo\Content\Car Commercial'
  build/win64/Dirvane.p KX-V_Dirvane)

if [ -t 0 ]; then
  echo "demo: the Dirvane panel is open; type commands (help lists them), Ctrl-D ends."
  "$WINE" "${host[@]}"
else
  "$WINE" "${host[@]}" --script 'scripts\demo\tour.txt'
  echo "demo: pictures in build/demo/"
fi
