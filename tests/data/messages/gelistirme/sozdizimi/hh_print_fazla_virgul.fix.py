a = int(input("Taban: "))
b = int(input("Üs: "))
sonuc = a ** b
print(a, "üssü", b, "=", sonuc)
print("Sonucun basamak sayısı:", len(str(sonuc)))
