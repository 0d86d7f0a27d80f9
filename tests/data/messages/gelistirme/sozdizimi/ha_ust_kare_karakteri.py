pi = 3.14
yaricap = float(input("Dairenin yarıçapı (cm): "))
alan = pi * yaricap²
cevre = 2 * pi * yaricap
print(f"Alan: {alan:.2f} cm², Çevre: {cevre:.2f} cm")
