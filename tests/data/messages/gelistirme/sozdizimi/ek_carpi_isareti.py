en = float(input('En: '))
boy = float(input('Boy: '))
print('Alan:', en × boy)
