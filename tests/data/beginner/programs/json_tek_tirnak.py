import json

veri = json.loads("{'ad': 'Ali'}")
