puan = int(input("Puan (0-100): "))
if puan >= 90:
    harf = "AA"
elif puan >= 70:
    harf = "BB"
else:
    harf = "FF"
print(f"Puanınız {puan}, harf notunuz {harf}")
