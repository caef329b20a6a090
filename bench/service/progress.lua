-- What the benchmark's wrk scripts share: the app's upload and download
-- forms, and a summary line that bench/service/run reads.
local progress = {}

local token = os.getenv("TOKEN") or "QKZMWRTA4821"
local counters = {"WW_Feitas", "WW_Total", "WW_TempoA", "WW_TempoB", "WW_TempoC", "WW_TempoD",
                  "AR_Feitas", "AR_Total", "AR_TempoA", "AR_TempoB", "MV_Feitas", "MV_Total"}
for _, l in ipairs({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
                    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "AA", "AB"}) do
  counters[#counters + 1] = "MV_Tempo" .. l
end
local form = {["Content-Type"] = "application/x-www-form-urlencoded"}

-- An upload of student `key` (its number, and aluno<key>@escola.com.br), the
-- counters varying with `n`.
function progress.upload(key, n)
  local parts = {"myform_hash=" .. token, "app_id=1", "Matricula=" .. key,
                 "Email=aluno" .. key .. "%40escola.com.br"}
  for i, c in ipairs(counters) do parts[#parts + 1] = c .. "=" .. ((n + i) % 97) end
  return wrk.format("POST", "/pupil_app/facets/save_data.php", form, table.concat(parts, "&"))
end

function progress.download(key)
  local body = "myform_hash=" .. token .. "&app_id=1&matricula=" .. key ..
               "&email=aluno" .. key .. "%40escola.com.br"
  return wrk.format("POST", "/pupil_app/facets/load_user2.php", form, body)
end

-- One line for the runner: answers, seconds, answers that were not 2xx or
-- 3xx, socket errors, and the latency percentiles in microseconds.
function progress.done(summary, latency)
  local e = summary.errors
  io.write(string.format("RESULT requests=%d seconds=%.3f non2xx=%d errors=%d p50_us=%d p99_us=%d\n",
    summary.requests, summary.duration / 1e6, e.status,
    e.connect + e.read + e.write + e.timeout,
    latency:percentile(50), latency:percentile(99)))
end

return progress
