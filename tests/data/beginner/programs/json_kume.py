import json

print(json.dumps({"renkler": {"mavi", "kırmızı"}}))
