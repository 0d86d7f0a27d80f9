saatler = [9, 10, 11]
print(sum(saatler))
