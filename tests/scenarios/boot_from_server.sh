#!/usr/bin/env bash
# Publishes a raised version of DATA on the stand-in servers and starts the game twice on one data
# folder with --server: the first start learns of the new deploy, the second plays it. Both must
# pass under the drive, which in a release build takes each load from the server as expected.
#   boot_from_server.sh DRIVE COOK HOST DATA FOLDER
set -euo pipefail
drive=$1 cook=$2 host=$3 data=$4 folder=$5
rm -rf "$folder"
mkdir -p "$folder/cooked/hosting" "$folder/inbox"

coproc SERVERS { exec "$host" --port 0 --root "$folder/cooked/hosting" --inbox "$folder/inbox"; }
trap 'kill "$SERVERS_PID"' EXIT
read -r url <&"${SERVERS[0]}"
url=${url%/}/

# The raised version: the last number of "version" goes up by one, and the deploy names the
# servers as where to fetch it.
cp -r "$data" "$folder/data"
version=$(sed -n 's/.*"version": *"\([0-9.]*\)".*/\1/p' "$folder/data/content.json")
raised=${version%.*}.$((${version##*.} + 1))
sed -i "s|\"version\": *\"$version\"|\"version\": \"$raised\", \"versionInfo\": {\"content_urls\": [\"$url\"]}|" \
  "$folder/data/content.json"
"$cook" build --data "$folder/data" --out "$folder/cooked" >/dev/null

for run in 1 2; do
  last=$("$drive" boot --server "$url" --data-dir "$folder/game" 2>"$folder/log-$run.txt" | tail -n 1)
  echo "Run $run: $last"
  [[ $last == *'"errors":0,'* && $last == *'"passed":true'* ]] || exit 1
done
grep -q "Content Version: $raised$" "$folder/log-2.txt" || { echo "The second start did not load $raised"; exit 1; }
