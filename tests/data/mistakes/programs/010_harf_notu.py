# girdi: 78
puan = int(input("Puanınız: "))
if puan >= 85:
    harf = "A"
elif puan >= 70:
    harf = "B"
elif puan >= 55:
    harf = "C"
elif puan >= 45:
    harf = "D"
else:
    harf = "F"
print("Harf notunuz: " + harf)
