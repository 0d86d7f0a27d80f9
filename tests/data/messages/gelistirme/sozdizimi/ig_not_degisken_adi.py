def harf_notu(puan):
    if puan >= 85:
        return "AA"
    elif puan >= 70:
        return "BB"
    return "FF"

while True:
    try:
        not = int(input("Sınav notunuzu girin: "))
        break
    except ValueError:
        print("Not sayı olmalı.")
print(f"Harf notunuz: {harf_notu(not)}")
