maas = float(input("Brüt maaş: "))
kesinti = maas * 0.15
net = maas - kesinti
print("Brüt:", format(maas, ",.2f"), "TL")
print("Kesinti:", format(kesinti, ",.2f"), "TL")
print("Net:", format(net, ",.2f"), "TL")
