skor = 0
while True:
    hamle = input("Hamle (v: vur, c: çık): ")
    if hamle == "c":
        break
    skor += 10
print(f"Oyun bitti! Skorun: {skor}!!")
