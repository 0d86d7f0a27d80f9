puan = int(input("Puan: "))
if puan >= 85:
    harf = "A"
else if puan >= 70:
    harf = "B"
else:
    harf = "C"
print("Harf notunuz:", harf)
