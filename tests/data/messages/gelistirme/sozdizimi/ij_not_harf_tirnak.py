def not_harf(puan):
    if puan >= 85:
        return "A"
    elif puan >= 70:
        return "B
    elif puan >= 50:
        return "C"
    else:
        return "F"

p = int(input("Puanınızı girin: "))
print("Harf notunuz:", not_harf(p))
