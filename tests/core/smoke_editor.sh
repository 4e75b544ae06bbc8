#!/bin/sh
# Starts the editor, checks that it is still running a few seconds later
# (past the opening screen), then ends it.
"$1" &
pid=$!
sleep 3
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null
    exit 0
fi
wait "$pid"
echo "krq7-editor ended early with status $?"
exit 1
