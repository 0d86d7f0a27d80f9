with open("alisveris.txt", "w", encoding="utf-8") as dosya:
    dosya.write("süt\nekmek\nyumurta\n")

with open("alisveris.txt", encoding="utf-8") as dosya:
    for satir in dosya:
        print("-", satir.strip())
