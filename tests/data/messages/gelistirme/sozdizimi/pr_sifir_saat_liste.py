saatler = [09, 10, 11]
print(sum(saatler))
