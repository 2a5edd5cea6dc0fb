#!/usr/bin/env bash
# Regenerates the pictures of docs/images/ from the demo's tour: the README
# and the guides show only pictures that layoutsim drew of the real module.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/demo.sh </dev/null
cp build/demo/main-normal.png docs/images/main-panel-normal.png
cp build/demo/main-editing.png docs/images/main-panel-modify.png
cp build/demo/main-switched.png docs/images/main-panel-switched.png
cp build/demo/create-default.png docs/images/create-panel.png
cp build/demo/create-template.png docs/images/create-panel-template.png
cp build/demo/about.png docs/images/about-panel.png
python3 scripts/mark_unlabelled_controls.py docs/images/main-panel-modify.png docs/images/main-panel-controls.svg
echo "update-doc-images: docs/images/ holds the demo's pictures"
