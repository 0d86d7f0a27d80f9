puan = int(input("Notunuzu girin: "))
if puan >= 85:
    harf = "A"
elif puan >= 70:
    harf = "B"
elif puan >= 50:
    harf = "C"
else:
    harf = "F"
print("Harf notunuz:", harf)
