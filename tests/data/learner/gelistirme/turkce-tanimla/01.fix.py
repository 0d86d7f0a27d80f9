def selamla(isim):
    print("Merhaba", isim + "!")
    print("Python dersine hoş geldin.")


sinif = ["Aslı", "Baran", "Cansu"]
for ogrenci in sinif:
    selamla(ogrenci)
print("Toplam", len(sinif), "öğrenci selamlandı.")
