vize = float(input("Vize notu: "))
final = float(input("Final notu: "))
donem_notu = vize * 0.4 + \
             final * 0.6
print("Dönem notu:", donem_notu)
