def mevsim(ay):
    if ay in (12, 1, 2):
        return "Kış"
    elif ay in (3, 4, 5):
        return "İlkbahar"
        elif ay in (6, 7, 8):
        return "Yaz"
    else:
        return "Sonbahar"

ay = int(input("Ay numarası (1-12): "))
print("Mevsim:", mevsim(ay))
