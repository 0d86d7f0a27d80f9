puan = int(input("Puan: "))
if puan >= 85:
    harf = "AA"
elif puan >= 70:
    harf = "BB"
else:
    harf = "CC"
print("Harf notunuz:", harf)
