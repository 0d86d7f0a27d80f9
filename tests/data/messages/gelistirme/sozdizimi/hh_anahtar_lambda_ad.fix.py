dalga_boyu = float(input("Dalga boyu (m): "))
c = 300000000
frekans = c / dalga_boyu
print("Frekans:", frekans, "Hz")
print("Periyot:", 1 / frekans, "s")
