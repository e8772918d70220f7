# The machine's addresses on its local networks (IPv4, no loopback), one a line, for telling a
# phone on the same network where the browser game is. Sourced by ./play and tools/setup/web.sh.
brigade_network_addresses() {
  local found=""
  if command -v hostname >/dev/null 2>&1; then found=$(hostname -I 2>/dev/null || true); fi
  if [ -z "$found" ] && command -v ip >/dev/null 2>&1; then
    found=$(ip -4 -o addr show scope global 2>/dev/null | awk '{ sub(/\/.*/, "", $4); print $4 }')
  fi
  local address
  for address in $found; do
    case "$address" in
      *:*|127.*) ;;  # IPv6 and loopback: not what a phone types
      *) echo "$address" ;;
    esac
  done
}
