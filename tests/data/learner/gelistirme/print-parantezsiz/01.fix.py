print("Merhaba!")
isim = "Ahmet"
print("Benim adım " + isim)
dersler = ["Matematik", "Türkçe", "Fen"]
print("Bugünkü dersler:")
for ders in dersler:
    print(ders)
print("İyi dersler!")
