lambda = float(input("Dalga boyu (m): "))
c = 300000000
frekans = c / lambda
print("Frekans:", frekans, "Hz")
print("Periyot:", 1 / frekans, "s")
