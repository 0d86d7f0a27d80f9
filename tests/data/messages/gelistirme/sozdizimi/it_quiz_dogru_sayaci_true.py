sorular = {"2 + 2": "4", "3 x 5": "15", "10 - 7": "3"}
True = 0
for soru, cevap in sorular.items():
    yanit = input(soru + " = ")
    if yanit == cevap:
        True += 1
print(f"{len(sorular)} sorudan {True} tanesini bildin.")
