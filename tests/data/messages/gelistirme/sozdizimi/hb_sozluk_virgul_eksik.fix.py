öğrenci = {"ad": "Mert", "yaş": 16, "şehir": "Bursa"}
for anahtar, değer in öğrenci.items():
    print(f"{anahtar}: {değer}")
