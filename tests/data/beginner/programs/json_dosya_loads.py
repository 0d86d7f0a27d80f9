import json

dosya = open(__file__)
veri = json.loads(dosya)
