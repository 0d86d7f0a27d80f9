bilgi = """Bu program girilen metindeki
sesli harfleri sayar."""
print(bilgi)
metin = input("Metin: ")
sayac = 0
for harf in metin.lower():
    if harf in "aeıioöuü":
        sayac += 1
print("Sesli harf sayısı:", sayac)
