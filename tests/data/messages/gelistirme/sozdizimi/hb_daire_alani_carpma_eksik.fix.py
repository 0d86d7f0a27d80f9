yarıçap = float(input("Yarıçap (cm): "))
alan = 3.14*yarıçap ** 2
print(f"Dairenin alanı yaklaşık {alan:.2f} cm²")
