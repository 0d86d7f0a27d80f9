puan = int(input("Puan: "))
if puan >= 85:
    harf = "A"
elif puan >= 70:
    harf = "B"
else:
    harf = "C"
print("Harf notu:", harf)
