#!/usr/bin/env bash
# Does all set-up, builds the checker and runs it unattended on the sample tables of examples/, with a
# local SMTP server on this machine that prints the status e-mail it receives.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quorvel -j "$(nproc)"

work=$(mktemp -d)
trap 'kill "${smtp_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp examples/ZOVEDEZA.DBF examples/TVSTATIO.DBF "$work"/
printf 'operations@example.org;engineering@example.org\r\n' > "$work/dBaseStatusRecipients.txt"
mkdir -p "$work/drive-c/Extracts"

port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m aiosmtpd -n -l "127.0.0.1:$port" -c aiosmtpd.handlers.Debugging > "$work/smtp.log" 2>&1 &
smtp_pid=$!
for _ in $(seq 50); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done

status=0
(cd "$work" && QUORVEL_DRIVE_C="$work/drive-c" QUORVEL_SMTP_HOST=127.0.0.1 QUORVEL_SMTP_PORT="$port" \
  "$OLDPWD/build/app/quorvel" AUTORUN) || status=$?
sleep 0.5
echo "---- the status e-mail as the SMTP server received it ----"
cat "$work/smtp.log"
if [ -f "$work/drive-c/Extracts/DBErrors.txt" ]; then
  echo "---- C:\\Extracts\\DBErrors.txt ----"
  cat "$work/drive-c/Extracts/DBErrors.txt"
fi
echo "quorvel exited with status $status"
exit "$status"
