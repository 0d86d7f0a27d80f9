alisveris = ["süt", "yumurta", "çay"]
for i, urun in enumerate(alisveris, 1):
    print(i, "-", urun)
print("Program sona erdi.")
