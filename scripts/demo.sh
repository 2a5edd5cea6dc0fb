#!/usr/bin/env bash
# make demo: builds, prepares a demo Layout in the Wine prefix (a settings
# directory with a catalogue of several jobs, their content directories, one
# job reached through an environment variable, one marked for the quick
# switch) and runs layoutsim.exe on Dirvane.p with the manager server.  From a
# terminal it is interactive; otherwise it plays scripts/demo/tour.txt, which
# writes the pictures of the panels it shows into build/demo/, then runs the
# quick switch and dirvane.exe.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/build.sh
source scripts/wine-env.sh
wine_start_server

demo_root="$WINEPREFIX/drive_c/DirvaneDemo"
rm -rf "$demo_root" build/demo
mkdir -p "$demo_root/Settings" "$demo_root/Shared" build/demo
for project in "Car Commercial" "Space Station" "Logo Animation" "Shared Shots"; do
  for part in Scenes Objects Images; do
    mkdir -p "$demo_root/Content/$project/$part"
  done
done
printf 'LWSC\r\n3\r\n' >"$demo_root/Content/Logo Animation/Scenes/Spin.lws"
# The catalogue, as the manager writes it (CR LF lines).
printf '%s\r\n' "KXV_DVNCFG 0" "" "SkiptoEntry 1" "CreateBase 0" \
  "Entry {" "  Name Car Commercial" "  Mode 0" '  Path C:\DirvaneDemo\Content\Car Commercial' "}" \
  "Entry {" "  Name Space Station" "  Mode 0" '  Path C:\DirvaneDemo\Content\Space Station' "}" \
  "Entry {" "  Name Logo Animation" "  Mode 0" '  Path C:\DirvaneDemo\Content\Logo Animation' "}" \
  "Entry {" "  Name Shared Shots" "  Mode 1" "  EnvVar DIRVANE_DEMO_SHOTS" "}" \
  >"$demo_root/Settings/Dirvane.cfg"
# The variable the "Shared Shots" entry follows; Wine hands it to Windows programs.
export DIRVANE_DEMO_SHOTS='C:\DirvaneDemo\Content\Shared Shots'

# The Layout the demo plays: 2025 unless DIRVANE_DEMO_ERA names another
# (9.6, 2015, 2018, 2020).
era="${DIRVANE_DEMO_ERA:-2025}"
echo "demo: layoutsim plays Layout $era"
settings=(--era "$era" --settings-dir 'C:\DirvaneDemo\Settings' --content-dir 'C:\DirvaneDemo\Content\Car Commercial')
manager=(build/win64/layoutsim.exe "${settings[@]}" build/win64/Dirvane.p KX-V_Dirvane)

if [ -t 0 ]; then
  echo "demo: the Dirvane panel is open; type commands (help lists them), Ctrl-D ends."
  "$WINE" "${manager[@]}"
  exit 0
fi

echo "demo: the manager panel, played by scripts/demo/tour.txt"
"$WINE" "${manager[@]}" --script 'scripts\demo\tour.txt'
echo
echo "demo: the local settings file now redirects to the shared one:"
tr -d '\r' <"$demo_root/Settings/Dirvane.cfg"
echo
echo "demo: the quick switch (Skipto) on the shared catalogue the tour saved"
"$WINE" build/win64/layoutsim.exe "${settings[@]}" build/win64/Dirvane.p KX-V_Skipto --script 'scripts\demo\quick-switch.txt'
echo
echo "demo: SceneLoad: a scene of another job, picked in Layout's file requester, loads in that job's content dir"
"$WINE" build/win64/layoutsim.exe "${settings[@]}" build/win64/Dirvane.p KX-V_SceneLoad --script 'scripts\demo\scene-load.txt'
echo
echo "demo: the SceneWatch master: Layout's own Load Scene of another job's scene"
"$WINE" build/win64/layoutsim.exe "${settings[@]}" --add-master KX-V_SceneWatch build/win64/Dirvane.p - \
  --script 'scripts\demo\scene-watch.txt'
echo
echo "demo: dirvane.exe list, and resolve \"Shared Shots\""
"$WINE" build/win64/dirvane.exe --settings-dir 'C:\DirvaneDemo\Settings' list
"$WINE" build/win64/dirvane.exe --settings-dir 'C:\DirvaneDemo\Settings' resolve "Shared Shots"
echo
echo "demo: pictures in build/demo/:"
ls build/demo
