#!/usr/bin/env bash
# Prints what the work tree holds beyond its last commit: every changed,
# added or removed file git sees (ignored ones, such as build/, left out),
# each with a digest of its bytes.  Two prints that differ show that
# something between them changed the work tree.  Prints nothing outside a
# git checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 0
git status --porcelain=v1 -z --untracked-files=all | while IFS= read -r -d '' entry; do
  path="${entry:3}"
  if [ -f "$path" ] && [ ! -L "$path" ]; then
    digest="$(sha256sum -- "$path" | cut -d' ' -f1)"
  else
    digest="-"
  fi
  printf '%s %s\n' "$digest" "$entry"
done
