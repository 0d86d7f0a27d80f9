def karne_yazdir(ad, ortalama):
    print("-------------")
    print(f"Öğrenci: {ad}")
    print(f"Ortalama: {ortalama}")

karne_yazdir("Ayşe", 88)
karne_yazdir("Kemal", 73)
