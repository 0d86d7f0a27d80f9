import json

veri = json.loads("")
