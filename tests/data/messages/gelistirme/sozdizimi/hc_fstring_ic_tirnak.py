ogrenci = {"ad": "Zeynep", "not": 92}
print(f"Öğrenci: {ogrenci["ad"]}, notu: {ogrenci["not"]}")
print("Tebrikler, " + ogrenci["ad"] + "!")
print("Karne hazırlandı.")
