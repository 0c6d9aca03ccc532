# Sourced by ./test and tests/e2e/in-window.sh: a script whose first lines hold "# server: [FLAGS]"
# gets its own tidemark-server for each run, on a free port with a fresh database and FLAGS (such as
# --fail Enter=status:600); its address and network key go into the run's tidemark.json, with the
# members of a line "# settings: JSON-MEMBERS" among the first ten (such as "login": {"x": 1}).
#   e2e_server_start SERVER SCRIPT DATA   starts it when SCRIPT asks for one (false when it fails)
#   e2e_server_stop                       stops the one running, if any
e2e_server_pid=""
e2e_server_start() {
  local exe=$1 script=$2 data=$3 flags key secret line url settings
  grep -q '^# server:' <(head -n 10 "$script") || return 0
  flags=$(sed -n '1,10{/^# server:/{s/^# server://p;q}}' "$script")
  key=$(head -c 8 /dev/urandom | od -An -tx1 | tr -d ' \n')
  secret=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')
  mkdir -p "$data/server"
  printf '{"netEncryptKey": "%s", "server": {"hashSecret": "%s"}}\n' "$key" "$secret" >"$data/server/tidemark.json"
  # shellcheck disable=SC2086
  "$exe" --port 0 --data "$data/server" --config "$data/server/tidemark.json" $flags \
    >"$data/server/out" 2>"$data/server/log" &
  e2e_server_pid=$!
  for _ in $(seq 1 200); do
    line=$(grep -m1 '^tidemark-server listening on ' "$data/server/out" 2>/dev/null) && break
    kill -0 "$e2e_server_pid" 2>/dev/null || break
    sleep 0.1
  done
  url=${line#tidemark-server listening on }
  if [ -z "$line" ] || [ -z "$url" ]; then
    echo "e2e: tidemark-server did not start:" >&2
    cat "$data/server/log" >&2
    e2e_server_stop
    return 1
  fi
  settings=$(sed -n '1,10{/^# settings:/{s/^# settings://p;q}}' "$script")
  printf '{"netEncryptKey": "%s", "net": {"entranceUrl": "%s"}%s}\n' "$key" "$url" "${settings:+,$settings}" \
    >"$data/tidemark.json"
}
e2e_server_stop() {
  [ -n "$e2e_server_pid" ] || return 0
  kill -TERM "$e2e_server_pid" 2>/dev/null
  wait "$e2e_server_pid" 2>/dev/null
  e2e_server_pid=""
}
