puan = int(input("Puan: "))
if puan >= 85:
    harf = "AA"
else if puan >= 70:
    harf = "BB"
else:
    harf = "CC"
print("Harf notunuz:", harf)
