kisi = {"ad": "Selin", "yas": 24, "sehir": "Eskişehir"}
print("Ad:", kisi["ad"])
print("Yaş:", kisi["yas"])
print("Şehir:", kisi["sehir"])
