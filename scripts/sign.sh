#!/usr/bin/env bash
# Signs Windows programs in place with Authenticode and a SHA-256 digest:
#   VELLORA_SIGN_CERT=<PEM certificate chain> VELLORA_SIGN_KEY=<PEM private key> \
#     [VELLORA_SIGN_TIMESTAMP=<RFC 3161 timestamp server>] scripts/sign.sh <program.exe>...
# scripts/package.sh signs the release with it, and makensis the uninstaller as it writes it into
# the setup.
set -euo pipefail

: "${VELLORA_SIGN_CERT:?sign: VELLORA_SIGN_CERT names no certificate chain}"
: "${VELLORA_SIGN_KEY:?sign: VELLORA_SIGN_KEY names no private key}"
timestamp=()
[ -z "${VELLORA_SIGN_TIMESTAMP:-}" ] || timestamp=(-ts "$VELLORA_SIGN_TIMESTAMP")

for program in "$@"; do
  signed=$program.signed
  rm -f "$signed"
  osslsigncode sign -certs "$VELLORA_SIGN_CERT" -key "$VELLORA_SIGN_KEY" -h sha256 \
    -n Vellora "${timestamp[@]}" -in "$program" -out "$signed" >/dev/null ||
    { rm -f "$signed"; echo "sign: osslsigncode could not sign $program" >&2; exit 1; }
  mv -f "$signed" "$program"
done
