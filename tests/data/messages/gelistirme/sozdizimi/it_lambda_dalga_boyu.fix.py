hiz = 340
frekans = float(input("Frekans (Hz): "))
dalga_boyu = hiz / frekans
print("Dalga boyu:", dalga_boyu, "metre")
